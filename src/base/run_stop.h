#ifndef KELPRAN_BASE_RUN_STOP_H_
#define KELPRAN_BASE_RUN_STOP_H_

namespace kelpran {

/// Ends the run at once, from wherever the failure is found (the source
/// opened on the first record request, the format table, a prompt whose
/// console input ended). Its messages are already shown; the run driver
/// catches it and ends with `status`.
struct RunStop {
  int status = 1;
};

}  // namespace kelpran

#endif  // KELPRAN_BASE_RUN_STOP_H_
