# The engine probe builds; the SDL probe fails, and fails because SDL.h is not on game/'s path.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target game_reaches_engine_probe
                RESULT_VARIABLE engine_result OUTPUT_VARIABLE engine_out ERROR_VARIABLE engine_out)
if(NOT engine_result EQUAL 0)
  message(FATAL_ERROR "a game/ source that includes an engine header does not build:\n${engine_out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target game_reaches_sdl_probe
                RESULT_VARIABLE sdl_result OUTPUT_VARIABLE sdl_out ERROR_VARIABLE sdl_out)
if(sdl_result EQUAL 0)
  message(FATAL_ERROR "a game/ source that includes SDL.h builds: SDL's headers leak into game/")
endif()
if(NOT sdl_out MATCHES "SDL.h")
  message(FATAL_ERROR "the SDL probe failed, but not for want of SDL.h:\n${sdl_out}")
endif()
