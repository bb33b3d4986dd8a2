# Runs the recording kelpran as a user runs it, so that its record shows
# where the time goes: on a generated plain program (read with STR=Y), a
# generated structured one and the example, each with the default
# parameters, with -o, with DIAG=3 and with --xref-json (the limits raised
# for the whole cross-reference). The old record goes first, and the
# stamp is written last: the guided build depends on it.
#
#   cmake -DKELPRAN=<recording kelpran> -DGENERATE=<kelpran_generate>
#         -DEXAMPLE=<PAYROLL.CBL> -DRECORD=<record folder> -DWORK=<folder>
#         -P train_profile.cmake

foreach(variable KELPRAN GENERATE EXAMPLE RECORD WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "train_profile.cmake needs ${variable}")
  endif()
endforeach()

file(REMOVE_RECURSE "${RECORD}" "${WORK}")
file(MAKE_DIRECTORY "${RECORD}" "${WORK}")

foreach(kind "plain;PLAIN" "structured;STRUCT")
  list(GET kind 0 shape)
  list(GET kind 1 name)
  execute_process(COMMAND "${GENERATE}" ${shape} 20000 "${WORK}/${name}.CBL"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "kelpran_generate ${shape} failed: ${status}")
  endif()
endforeach()
file(COPY "${EXAMPLE}" DESTINATION "${WORK}")

# The runs' own results do not matter here, only that they ran.
foreach(run "PLAIN;STR=Y" "STRUCT" "PAYROLL")
  list(GET run 0 program)
  foreach(command "${run}" "-o;${program}.COB;${run}" "${run};DIAG=3"
          "--xref-limits=99999999,99999999;--xref-json=${program}.JSON;${run}")
    execute_process(COMMAND "${KELPRAN}" ${command}
                    WORKING_DIRECTORY "${WORK}"
                    INPUT_FILE /dev/null OUTPUT_QUIET ERROR_QUIET)
  endforeach()
endforeach()

file(TOUCH "${RECORD}/trained.stamp")
