#ifndef KELPRAN_BASE_PATH_TRACE_SWITCH_H_
#define KELPRAN_BASE_PATH_TRACE_SWITCH_H_

namespace kelpran {

/// The path/trace switch: whether path/trace statements are inserted. The
/// run parameters set it and &TRACEON and &TRACEOFF turn it on and off. The
/// first DECLARATIVES turns it off and the second (END DECLARATIVES) gives
/// it back the setting it had before the first; any later one changes
/// nothing. The switch keeps that setting itself, so its value has one
/// place.
class PathTraceSwitch {
 public:
  bool on() const { return on_; }
  void Set(bool on) { on_ = on; }
  /// A DECLARATIVES word has passed.
  void PassDeclaratives() {
    if (declaratives_passed_ == 0) {
      on_before_declaratives_ = on_;
      on_ = false;
      declaratives_passed_ = 1;
    } else if (declaratives_passed_ == 1) {
      on_ = on_before_declaratives_;
      declaratives_passed_ = 2;
    }
  }

 private:
  bool on_ = false;
  bool on_before_declaratives_ = false;
  /// How many DECLARATIVES words have passed, counted up to 2.
  int declaratives_passed_ = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_PATH_TRACE_SWITCH_H_
