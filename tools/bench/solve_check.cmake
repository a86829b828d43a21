# Runs "bridge-bench solve FILE": with EXPECTED (a file of the right answers) the output must match
# it; without, the run must fail with status 2 and a message naming line BAD_LINE, or else one
# matching ERROR.
if(DEFINED BAD_LINE)
  set(ERROR "line ${BAD_LINE}:")
endif()
execute_process(COMMAND ${BENCH} solve ${FILE} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} expected)
  if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "solve ${FILE}: status ${status}, printed '${out}', expected '${expected}' (${err})")
  endif()
elseif(NOT status EQUAL 2 OR NOT err MATCHES "${ERROR}" OR NOT out STREQUAL "")
  message(FATAL_ERROR "solve ${FILE}: status ${status}, stderr '${err}', expected status 2 and '${ERROR}'")
endif()
