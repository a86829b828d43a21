# What every test of the build shares, included before any folder adds a test.
# - BRIDGE_SERVER_URL at an address that refuses at once: nothing listens on the loopback's
#   discard port, so start-up code run by a test that starts no server of its own reaches nothing.
# - A time-out a little above the test's normal time on a loaded machine, four times that under
#   the sanitizers.
# - The watch on 127.0.0.1:8080, the default server's address (tests/CMakeLists.txt), which
#   starts before every test and is checked after the last one.
set(BRIDGE_REFUSING_URL "http://127.0.0.1:9")
if(BRIDGE_SANITIZE)
  set(BRIDGE_TEST_TIME_SCALE 4)
else()
  set(BRIDGE_TEST_TIME_SCALE 1)
endif()
set(BRIDGE_TEST_TIMEOUT 20)

# The time-out of a normal build, scaled for this one, in OUT.
function(bridge_test_timeout out seconds)
  math(EXPR scaled "${seconds} * ${BRIDGE_TEST_TIME_SCALE}")
  set(${out} ${scaled} PARENT_SCOPE)
endfunction()

# The shared rules for every test the current folder has added so far.
function(bridge_test_rules_for_folder)
  get_property(tests DIRECTORY PROPERTY TESTS)
  bridge_test_timeout(timeout ${BRIDGE_TEST_TIMEOUT})
  if(tests)
    set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED bridge_default_port TIMEOUT ${timeout}
                                             ENVIRONMENT "BRIDGE_SERVER_URL=${BRIDGE_REFUSING_URL}")
  endif()
endfunction()
