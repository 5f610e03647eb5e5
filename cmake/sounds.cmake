# Renders the recipes in assets/sounds and the tunes in assets/music into the build tree's assets folder.

foreach(program sox abc2midi mftext fluidsynth)
  find_program(${program}_PROGRAM ${program} REQUIRED)
endforeach()
find_file(SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

block()
  set(renderer ${PROJECT_SOURCE_DIR}/scripts/render-sound)
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/assets/music/*.abc ${PROJECT_SOURCE_DIR}/assets/sounds/*.sound)
  set(clips)
  foreach(source ${sources})
    cmake_path(REPLACE_EXTENSION source ogg OUTPUT_VARIABLE clip)
    add_custom_command(
      OUTPUT ${PROJECT_BINARY_DIR}/${clip}
      COMMAND ${renderer} ${SOUNDFONT} ${PROJECT_SOURCE_DIR}/${source} ${PROJECT_BINARY_DIR}/${clip}
      DEPENDS ${renderer} ${PROJECT_SOURCE_DIR}/${source}
      COMMENT "Rendering ${source}"
      VERBATIM)
    list(APPEND clips ${PROJECT_BINARY_DIR}/${clip})
  endforeach()
  add_custom_target(sounds ALL DEPENDS ${clips})
endblock()
