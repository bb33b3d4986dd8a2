#ifndef KELPRAN_TRANSLATOR_PROCEDURE_VARIANTS_H_
#define KELPRAN_TRANSLATOR_PROCEDURE_VARIANTS_H_

namespace kelpran {

/// How the header of an inverted or recursive procedure ended.
enum class HeaderEnd {
  /// PROCBEGIN is the current item.
  kProcBegin,
  /// The procedure is given up; the main pass goes on outside procedures
  /// with the current item.
  kAbandoned,
  /// The input ended; any comment lines have been emitted and the main pass
  /// reports the end of the procedure's input.
  kEndOfInput,
};

/// What inverted procedures (IPROC) and recursive procedures (RPROC) add to
/// a plain procedure, and the pseudo input/output and recursion keywords of
/// every procedure body.
class ProcedureVariants {
 public:
  virtual ~ProcedureVariants() = default;
  /// The header of an IPROC or RPROC, from the item after its entry label
  /// (and DISPLAY) up to PROCBEGIN.
  virtual HeaderEnd TranslateHeader() = 0;
  /// The code after PROCBEGIN of an IPROC or RPROC.
  virtual void EmitEntryCode() = 0;
  /// The code at EPROC or RESET of an IPROC or RPROC, before the exit
  /// paragraph.
  virtual void EmitExitCode() = 0;
  /// SREAD, SWRITE, RCALL or RETURN (of subtype J) as the current item, in
  /// a procedure or structure body; returns with the next item current.
  virtual void TranslateProcedureKeyword() = 0;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_PROCEDURE_VARIANTS_H_
