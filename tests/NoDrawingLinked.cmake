# Fails when the battle tests link a drawing backend: the SDL2 backend library among their
# direct libraries, or an SDL2 library among the shared libraries of the program.
foreach(lib ${LIBS})
  if(lib MATCHES "platform_sdl|SDL2")
    message(FATAL_ERROR "the battle tests link ${lib}")
  endif()
endforeach()
execute_process(COMMAND ldd ${BINARY} OUTPUT_VARIABLE shared RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot list the shared libraries of ${BINARY}")
endif()
if(shared MATCHES "libSDL2")
  message(FATAL_ERROR "the battle tests load SDL2:\n${shared}")
endif()
