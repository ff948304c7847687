# Runs one golden card through velmora-cli and compares its final position with NAME.expected.
get_filename_component(dir ${CARD} DIRECTORY)
get_filename_component(name ${CARD} NAME_WE)
execute_process(COMMAND ${CLI} --position ${CARD}
  OUTPUT_VARIABLE got RESULT_VARIABLE rc ERROR_VARIABLE err)
file(READ ${dir}/${name}.expected want)
string(STRIP "${got}" got)
string(STRIP "${want}" want)
string(REPLACE "\r" "" want "${want}")
if(NOT rc EQUAL 0 OR NOT got STREQUAL want)
  message(FATAL_ERROR "card ${name} (exit ${rc}) ${err}\n got:\n${got}\n want:\n${want}")
endif()
