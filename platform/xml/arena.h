#pragma once
// Storage for a document's node objects, indexes and copied text, released all at once
// with the document. Blocks are of one modest size, and a thread keeps the blocks of the
// documents it released (up to a bound) for the next ones: reading documents one after
// another then reuses memory already mapped instead of faulting in fresh pages each time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

class TXMLArena {
public:
  TXMLArena() = default;
  ~TXMLArena() {
    while (blocks_ != nullptr) {
      TBlock* next = blocks_->next;
      Release(blocks_);
      blocks_ = next;
    }
  }
  TXMLArena(const TXMLArena&) = delete;
  TXMLArena& operator=(const TXMLArena&) = delete;

  void* allocate(std::size_t size, std::size_t alignment) {
    const std::uintptr_t at = (next_ + alignment - 1) & ~(static_cast<std::uintptr_t>(alignment) - 1);
    if (at + size > end_ || next_ == 0) return AllocateBlock(size, alignment);
    next_ = at + size;
    return reinterpret_cast<void*>(at);
  }

private:
  struct alignas(std::max_align_t) TBlock {
    TBlock* next;
    bool standard;  // of kBlockSize, fit for the thread's spare blocks
  };
  static constexpr std::size_t kBlockSize = 32 * 1024;
  static constexpr std::size_t kMaxSpare = 512;  // 16 MiB per thread

  struct TSpare {
    TBlock* first = nullptr;
    std::size_t count = 0;
    ~TSpare() {
      while (first != nullptr) {
        TBlock* next = first->next;
        std::free(first);
        first = next;
      }
    }
  };
  static TSpare& Spare() {
    thread_local TSpare spare;
    return spare;
  }

  static TBlock* Acquire(std::size_t bytes, bool standard) {
    if (standard) {
      TSpare& spare = Spare();
      if (spare.first != nullptr) {
        TBlock* block = spare.first;
        spare.first = block->next;
        --spare.count;
        return block;
      }
    }
    auto* block = static_cast<TBlock*>(std::malloc(bytes));
    if (block == nullptr) throw std::bad_alloc();
    block->standard = standard;
    return block;
  }

  static void Release(TBlock* block) {
    TSpare& spare = Spare();
    if (!block->standard || spare.count >= kMaxSpare) {
      std::free(block);
      return;
    }
    block->next = spare.first;
    spare.first = block;
    ++spare.count;
  }

  // A request too large for a block gets a block of its own, kept apart from the current one.
  void* AllocateBlock(std::size_t size, std::size_t alignment) {
    const std::size_t wanted = size + alignment + sizeof(TBlock);
    const bool own = wanted > kBlockSize / 4;
    TBlock* block = Acquire(own ? wanted : kBlockSize, !own);
    block->next = blocks_;
    blocks_ = block;
    const auto start = reinterpret_cast<std::uintptr_t>(block + 1);
    const std::uintptr_t at = (start + alignment - 1) & ~(static_cast<std::uintptr_t>(alignment) - 1);
    if (!own) {
      next_ = at + size;
      end_ = reinterpret_cast<std::uintptr_t>(block) + kBlockSize;
    }
    return reinterpret_cast<void*>(at);
  }

  TBlock* blocks_ = nullptr;
  std::uintptr_t next_ = 0;
  std::uintptr_t end_ = 0;
};
