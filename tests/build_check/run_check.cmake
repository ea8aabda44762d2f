# Configures the fixture once per way of linking and holds each outcome to
# what the check of cores must say. Run by CTest with cmake -P.
set(failures "")

function(expect link wanted)
  set(dir ${WORK}/${link})
  file(REMOVE_RECURSE ${dir})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${FIXTURE} -B ${dir} -G ${GENERATOR} -DLOGGER_CMAKE_DIR=${LOGGER_CMAKE_DIR}
            -DLINK=${link} -DQt6_DIR=${Qt6_DIR} -DCMAKE_CXX_COMPILER=${CXX}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # CMake wraps long messages over several indented lines.
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
  if(wanted STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${link}: configuring failed where it should pass:\n${output}")
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "${link}: configuring passed where it should fail with \"${wanted}\"")
  else()
    string(FIND "${flat}" "${wanted}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${link}: configuring failed without \"${wanted}\":\n${output}")
    else()
      message(STATUS "${link}: ${wanted}")
    endif()
  endif()
endfunction()

expect(clean "")
expect(direct "core must not reach Qt6::Gui, but links it: core -> Qt6::Gui")
expect(private-deep "core must not reach Qt6::Gui, but links it: core -> middle -> drawing -> Qt6::Gui")
expect(versionless "core must not reach Qt::Gui, but links it: core -> Qt::Gui")
expect(through-interface "front must not reach adapter, but links it: front -> core -> bundle -> adapter")
