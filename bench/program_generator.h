#ifndef KELPRAN_BENCH_PROGRAM_GENERATOR_H_
#define KELPRAN_BENCH_PROGRAM_GENERATOR_H_

#include <string>

namespace kelpran {
namespace bench {

/// A plain COBOL 85 program of exactly `lines` fixed-format lines (nested
/// IF, EVALUATE, inline PERFORM VARYING, ON SIZE ERROR, STRING, literals,
/// comment lines) that a COBOL compiler accepts. Data names are declared in
/// ascending order (WS-00001, WS-00002 ...), as generated programs do.
std::string PlainProgram(long lines);

/// A program of exactly `lines` lines in the structured dialect: procedures
/// with WHILE, SELECT, POSIT/ADMIT/QUIT and calls of the macro BUMP, and
/// every tenth procedure an inverted one (IPROC, PSVNAME, SREAD, UNTIL).
std::string StructuredProgram(long lines);

/// The file BUMP.DEF that the structured program calls: adds one to its
/// argument.
std::string BumpMacro();

}  // namespace bench
}  // namespace kelpran

#endif  // KELPRAN_BENCH_PROGRAM_GENERATOR_H_
