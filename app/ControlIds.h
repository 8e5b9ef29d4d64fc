// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The control numbers of the two dialogs. Each control carries its number as its
// object name (ControlName), so tests and tools find it with findChild.

#include <QString>

namespace App {

// Main dialog.
inline constexpr int kIdNumber0 = 1000;  // number buttons 1000 to 1006, in button order
inline constexpr int kIdProgressBar = 1008;
inline constexpr int kIdExpressionEdit = 1009;
inline constexpr int kIdInputStatus = 1010;
inline constexpr int kIdReportedEdit = 1011;
inline constexpr int kIdDoneButton = 1012;
inline constexpr int kIdCpuStatus = 1013;
inline constexpr int kIdSolutionsList = 1016;
inline constexpr int kIdSolutionsCheck = 1017;

// Results dialog.
inline constexpr int kIdResultEvaluated = 1014;
inline constexpr int kIdResultCpuResult = 1015;
inline constexpr int kIdResultCpuExpression = 1016;
inline constexpr int kIdResultReported = 1017;
inline constexpr int kIdResultTarget = 1018;
inline constexpr int kIdResultPlayerMiss = 1019;
inline constexpr int kIdResultCpuMiss = 1020;
inline constexpr int kIdResultWinner = 1021;
// Results dialog, the rows beyond the template.
inline constexpr int kIdResultPlayerExpression = 1022;
inline constexpr int kIdResultBestExpression = 1023;
inline constexpr int kIdResultBestValue = 1024;
inline constexpr int kIdResultPlayerPoints = 1025;
inline constexpr int kIdResultCpuPoints = 1026;
inline constexpr int kIdResultNumbers = 1027;  // the drawn numbers, beside the target
inline constexpr int kIdYes = 1;
inline constexpr int kIdNo = 2;

inline QString ControlName(int id) { return QStringLiteral("control%1").arg(id); }

}  // namespace App
