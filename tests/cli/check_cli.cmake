# velmora-cli's exit codes, messages and JSON fields, which callers' scripts rely on.
cmake_minimum_required(VERSION 3.25)
set(tmp ${WORK}/cli_check)
file(REMOVE_RECURSE ${tmp})
file(MAKE_DIRECTORY ${tmp})
file(WRITE ${tmp}/hinge.card "HEADS PASS THRU\r\nHINGE\r\n")
file(WRITE ${tmp}/empty.card "")

function(expect name rc_want pattern)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL rc_want)
    message(FATAL_ERROR "${name}: exit ${rc}, wanted ${rc_want}\n${out}\n${err}")
  endif()
  if(NOT "${out}${err}" MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: output does not match '${pattern}':\n${out}\n${err}")
  endif()
endfunction()

expect(home 0 "Maximum level: Basic  \\|\\|  Beat Number = 0")
expect(missing 2 "no such file" ${tmp}/nothing.card)
expect(directory 2 "is a directory" ${tmp})
expect(binary 2 "binary file" ${CLI})  # the program itself is as binary as a file gets
expect(empty 0 " 1: -1: 3: N: N;" ${tmp}/empty.card)
expect(usage 2 "unknown option" --frobnicate)
expect(bad_level 2 "--restrict needs a number" --restrict 11 ${tmp}/hinge.card)
expect(fast_asks_nothing 0 "\"questions\": \\[\\]" --json --restrict 0 ${tmp}/hinge.card)
expect(slow_continue 0 "Level Error Found.*continue" --slow --restrict 0 ${tmp}/hinge.card)
expect(slow_stop 1 "\"answer\": \"stop\"" --json --slow --answer stop --restrict 0 ${tmp}/hinge.card)
expect(json_fields 0
  "\"position\": .*\"dancers\": .*\"number\": 8.*\"turnMark\".*\"maxLevel\": 2, \"maxLevelName\": \"Mainstream\", \"beats\": 4.*\"statements\": .*\"code\": 49, \"name\": \"HINGE\""
  --json --trace ${tmp}/hinge.card)
expect(trace 0 "> HINGE\n" --trace ${tmp}/hinge.card)
expect(list_calls 0 "\"code\": 275" --list-calls --json)
