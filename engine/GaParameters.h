// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

// Base of every parameter object. Receivers of parameters keep their own Clone().
class GaParameters {
 public:
  virtual ~GaParameters() = default;
  virtual std::unique_ptr<GaParameters> Clone() const = 0;
};

// Clone() for a parameter class that copies as a value.
template <typename Derived, typename Base = GaParameters>
class GaCloneableParameters : public Base {
 public:
  using Base::Base;
  std::unique_ptr<GaParameters> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};
