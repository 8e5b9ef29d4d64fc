// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "engine/GaParameters.h"

// Base of every genetic operation. An operation is stateless: it says which
// parameters it takes (CreateDefaultParams, AcceptsParams) and each family of
// operations adds its own Apply.
class GaOperation {
 public:
  virtual ~GaOperation() = default;
  // Default parameters for this operation, owned by the caller; null when it takes none.
  virtual std::unique_ptr<GaParameters> CreateDefaultParams() const = 0;
  virtual bool AcceptsParams(const GaParameters* parameters) const = 0;
};
