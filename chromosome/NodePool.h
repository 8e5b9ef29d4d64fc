// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory for expression nodes: a pool of its own, one node to a cache line, so that the
// islands' threads never write to one line however their nodes have travelled.

#include "chromosome/ExpressionTree.h"
#include "engine/GaBlockPool.h"

namespace RKA {

using NodePool = GaBlockPool<ExpressionNode, GaBlockSizeFor(sizeof(ExpressionNode))>;

}  // namespace RKA
