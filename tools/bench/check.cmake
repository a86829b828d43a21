# Runs bridge-bench with ARGS (a ;-list) and checks its exit status against STATUS and, when
# given, its standard output against OUTPUT (one line).
execute_process(COMMAND ${BENCH} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "bridge-bench ${ARGS}: exit status ${status}, expected ${STATUS} (${err})")
endif()
if(NOT OUTPUT STREQUAL "" AND NOT out STREQUAL "${OUTPUT}\n")
  message(FATAL_ERROR "bridge-bench ${ARGS}: printed '${out}', expected '${OUTPUT}'")
endif()
if(STATUS EQUAL 2 AND (NOT out STREQUAL "" OR NOT err MATCHES "^usage: bridge-bench [^\n]*\n$"))
  message(FATAL_ERROR "bridge-bench ${ARGS}: expected no output and one usage line on stderr, got '${err}'")
endif()
