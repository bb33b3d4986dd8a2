#ifndef KELPRAN_BASE_BLOCK_TABLE_H_
#define KELPRAN_BASE_BLOCK_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kelpran {

/// A table of records numbered from 0 that grows a block of 2^kBlockBits
/// records at a time. Nothing it holds is ever copied or moved as it grows,
/// and a page of memory is written only when a record on it is added: a vector
/// that doubles to the million references of a large program copies what it
/// holds each time, and the fresh memory of every copy costs a page fault per
/// page.
template <typename T, unsigned kBlockBits = 12>
class BlockTable {
 public:
  static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;

  /// Appends `record` and returns its number.
  std::uint32_t Add(const T& record) {
    if ((size_ >> kBlockBits) == blocks_.size()) AddBlock();
    (*this)[size_] = record;
    return size_++;
  }
  /// The record numbered `number`, made (with the ones before it that are
  /// not there yet) as T{} when it is not there.
  T& Reach(std::uint32_t number) {
    while (size_ <= number) Add(T{});
    return (*this)[number];
  }
  T& operator[](std::uint32_t number) {
    return blocks_[number >> kBlockBits][number & (kBlockSize - 1)];
  }
  const T& operator[](std::uint32_t number) const {
    return blocks_[number >> kBlockBits][number & (kBlockSize - 1)];
  }
  std::uint32_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  /// The last record; the table is not empty.
  T& back() { return (*this)[size_ - 1]; }
  const T& back() const { return (*this)[size_ - 1]; }

  /// The records in the order of their numbers.
  class ConstIterator {
   public:
    ConstIterator(const BlockTable* table, std::uint32_t number)
        : table_(table), number_(number) {}
    const T& operator*() const { return (*table_)[number_]; }
    const T* operator->() const { return &(*table_)[number_]; }
    ConstIterator& operator++() {
      ++number_;
      return *this;
    }
    bool operator==(const ConstIterator& other) const = default;

   private:
    const BlockTable* table_;
    std::uint32_t number_;
  };
  ConstIterator begin() const { return {this, 0}; }
  ConstIterator end() const { return {this, size_}; }
  /// Forgets every record; the first block is kept for the next use.
  void Clear() {
    if (blocks_.size() > 1) blocks_.resize(1);
    size_ = 0;
  }

 private:
  // A block is not cleared when it is made: a record is written when it is
  // added, so memory a small program never reaches is never touched.
  void AddBlock() {
    blocks_.push_back(std::make_unique_for_overwrite<T[]>(kBlockSize));
  }

  std::vector<std::unique_ptr<T[]>> blocks_;
  std::uint32_t size_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_BLOCK_TABLE_H_
