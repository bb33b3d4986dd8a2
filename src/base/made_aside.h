#ifndef KELPRAN_BASE_MADE_ASIDE_H_
#define KELPRAN_BASE_MADE_ASIDE_H_

#include <exception>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

namespace kelpran {

/// A value made on a thread of its own from when this is made to when the
/// value is taken, while the caller goes on; where no thread can be had, it
/// is made when taken. `make` may only read what other threads read too.
template <typename T>
class MadeAside {
 public:
  explicit MadeAside(std::function<T()> make) : make_(std::move(make)) {
    try {
      maker_ = std::thread([this] { Make(); });
    } catch (const std::system_error&) {
    }
  }
  /// Left early (a failure passing by), the making is waited for.
  ~MadeAside() {
    if (maker_.joinable()) maker_.join();
  }

  /// The value, once made; a failure in making it passes on here.
  T Take() {
    if (maker_.joinable())
      maker_.join();
    else
      Make();
    if (failure_) std::rethrow_exception(failure_);
    return std::move(value_);
  }

 private:
  void Make() {
    try {
      value_ = make_();
    } catch (...) {
      failure_ = std::current_exception();
    }
  }

  const std::function<T()> make_;
  T value_{};
  std::exception_ptr failure_;
  std::thread maker_;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_MADE_ASIDE_H_
