# Run by CPack on the staged installation before the package is made (CPACK_PRE_BUILD_SCRIPTS):
# strips the programs in usr/bin as dh_strip does.
file(GLOB_RECURSE programs ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*)
if(NOT programs)
  message(FATAL_ERROR "strip_programs: no program under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_BELVO_STRIP} --remove-section=.comment --remove-section=.note ${program}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "strip_programs: ${program}: ${errors}")
  endif()
endforeach()
