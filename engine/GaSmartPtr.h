// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reference-counted handle. The count is atomic, so handles to one object may be
// copied and released on different threads; the last release deletes the object.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/GaBlockPool.h"

namespace GaDetail {

struct GaSmartStorage {
  std::atomic<int32_t> count{1};
  void* object;
  void (*destroy)(GaSmartStorage*);  // destroys the object and frees the storage
};

// An object allocated on its own, with the storage beside it.
template <typename T>
void DestroyObject(GaSmartStorage* storage) {
  delete static_cast<T*>(storage->object);
  delete storage;
}

// Where the object stands in a block that holds the storage and then the object.
template <typename T>
constexpr std::size_t ObjectOffset() {
  return (sizeof(GaSmartStorage) + alignof(T) - 1) / alignof(T) * alignof(T);
}

// The block of an object made by GaMakeSmart with its storage. Small ones (chromosomes
// above all, made and dropped at every step of a search) come from the thread's pool
// of their size, whole cache lines each; larger ones from the heap.
template <typename T>
struct TogetherBlock {
  static constexpr std::size_t kSize = ObjectOffset<T>() + sizeof(T);
  static constexpr bool kPooled = kSize <= 4 * GaCacheLine;
  using Pool = GaBlockPool<GaSmartStorage, GaBlockSizeFor(kSize)>;

  static void* Allocate() {
    if constexpr (kPooled) return Pool::Allocate();
    return ::operator new(kSize);
  }
  static void Release(void* block) noexcept {
    if constexpr (kPooled)
      Pool::Release(block);
    else
      ::operator delete(block);
  }
};

// An object made by GaMakeSmart, in one block with its storage.
template <typename T>
void DestroyTogether(GaSmartStorage* storage) {
  static_cast<T*>(storage->object)->~T();
  storage->~GaSmartStorage();
  TogetherBlock<T>::Release(static_cast<void*>(storage));
}

}  // namespace GaDetail

template <typename T>
class GaSmartPtr;

// A new object owned by a handle, made with its reference count in one allocation.
template <typename T, typename... Args>
GaSmartPtr<T> GaMakeSmart(Args&&... arguments);

template <typename T>
class GaSmartPtr {
 public:
  GaSmartPtr() noexcept = default;
  GaSmartPtr(std::nullptr_t) noexcept {}

  // Takes ownership of a new object (null gives an empty handle).
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  explicit GaSmartPtr(U* object) : object_(object) {
    if (!object) return;
    try {
      storage_ = new GaDetail::GaSmartStorage{{1}, object, &GaDetail::DestroyObject<U>};
    } catch (...) {
      delete object;
      object_ = nullptr;
      throw;
    }
  }

  GaSmartPtr(const GaSmartPtr& other) noexcept : object_(other.object_), storage_(other.storage_) { AddRef(); }
  GaSmartPtr(GaSmartPtr&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), storage_(std::exchange(other.storage_, nullptr)) {}

  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  GaSmartPtr(const GaSmartPtr<U>& other) noexcept : object_(other.object_), storage_(other.storage_) {
    AddRef();
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  GaSmartPtr(GaSmartPtr<U>&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), storage_(std::exchange(other.storage_, nullptr)) {}

  ~GaSmartPtr() { Release(); }

  GaSmartPtr& operator=(GaSmartPtr other) noexcept {
    std::swap(object_, other.object_);
    std::swap(storage_, other.storage_);
    return *this;
  }

  T* operator->() const noexcept { return object_; }
  T& operator*() const noexcept { return *object_; }
  T* GetRawPtr() const noexcept { return object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }
  bool IsNull() const noexcept { return object_ == nullptr; }

  // Number of handles sharing the object; 0 for an empty handle.
  int32_t GetReferenceCount() const noexcept {
    return storage_ ? storage_->count.load(std::memory_order_acquire) : 0;
  }

  void Reset() noexcept {
    Release();
    object_ = nullptr;
    storage_ = nullptr;
  }

  // A handle to the same object viewed as another type (the caller vouches for it).
  template <typename U>
  GaSmartPtr<U> StaticCast() const noexcept {
    GaSmartPtr<U> result;
    result.object_ = static_cast<U*>(object_);
    result.storage_ = storage_;
    AddRef();
    return result;
  }

  friend bool operator==(const GaSmartPtr& a, const GaSmartPtr& b) noexcept { return a.object_ == b.object_; }
  friend bool operator==(const GaSmartPtr& a, std::nullptr_t) noexcept { return a.object_ == nullptr; }

 private:
  template <typename U>
  friend class GaSmartPtr;
  template <typename U, typename... Args>
  friend GaSmartPtr<U> GaMakeSmart(Args&&... arguments);

  void AddRef() const noexcept {
    if (storage_) storage_->count.fetch_add(1, std::memory_order_relaxed);
  }
  void Release() noexcept {
    if (storage_ && storage_->count.fetch_sub(1, std::memory_order_acq_rel) == 1) storage_->destroy(storage_);
  }

  T* object_ = nullptr;
  GaDetail::GaSmartStorage* storage_ = nullptr;
};

template <typename T, typename... Args>
GaSmartPtr<T> GaMakeSmart(Args&&... arguments) {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned objects need their own allocation");
  constexpr std::size_t offset = GaDetail::ObjectOffset<T>();
  void* block = GaDetail::TogetherBlock<T>::Allocate();
  T* object;
  try {
    object = new (static_cast<char*>(block) + offset) T(std::forward<Args>(arguments)...);
  } catch (...) {
    GaDetail::TogetherBlock<T>::Release(block);
    throw;
  }
  GaSmartPtr<T> handle;
  handle.object_ = object;
  handle.storage_ = new (block) GaDetail::GaSmartStorage{{1}, object, &GaDetail::DestroyTogether<T>};
  return handle;
}
