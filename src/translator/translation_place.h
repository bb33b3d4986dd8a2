#ifndef KELPRAN_TRANSLATOR_TRANSLATION_PLACE_H_
#define KELPRAN_TRANSLATOR_TRANSLATION_PLACE_H_

namespace kelpran {

/// Where the main pass stands: in the COBOL text outside procedures, which
/// it passes on until a procedure starts, or inside a procedure. The main
/// pass moves it; the COBOL scopes read it.
class TranslationPlace {
 public:
  bool outside_procedures() const { return outside_procedures_; }
  void PassOutsideProcedures() { outside_procedures_ = true; }
  void EnterProcedure() { outside_procedures_ = false; }

 private:
  bool outside_procedures_ = false;
};

}  // namespace kelpran

#endif  // KELPRAN_TRANSLATOR_TRANSLATION_PLACE_H_
