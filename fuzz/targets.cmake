# The fuzz targets, shared by the libFuzzer build (fuzz/CMakeLists.txt) and the corpus replay that
# every test build runs (fuzz/replay/CMakeLists.txt), so both feed the same inputs to the same code.
#
# Per target: the parser's own sources, compiled into the target so that libFuzzer's coverage sees
# their branches, and the libraries that supply the rest. The corpus is fuzz/corpus/<name>/.
set(SPOTLIGHT_FUZZ_TARGETS layout plist particle image catalogue script utf store)

set(SPOTLIGHT_FUZZ_layout_SOURCES engine/layout/layout_parser.cpp)
set(SPOTLIGHT_FUZZ_layout_LIBS engine_core)

set(SPOTLIGHT_FUZZ_plist_SOURCES engine/io/plist.cpp)
set(SPOTLIGHT_FUZZ_plist_LIBS engine_io)

set(SPOTLIGHT_FUZZ_particle_SOURCES engine/media/particle_definition.cpp engine/io/plist.cpp)
set(SPOTLIGHT_FUZZ_particle_LIBS engine_io)

set(SPOTLIGHT_FUZZ_image_SOURCES engine/media/image.cpp)
set(SPOTLIGHT_FUZZ_image_LIBS engine_media)

# The catalogue parser alone: linking the whole game would drag in every screen for one function.
set(SPOTLIGHT_FUZZ_catalogue_SOURCES game/promotion/app_catalogue_parser.cpp)
set(SPOTLIGHT_FUZZ_catalogue_LIBS engine_core)

set(SPOTLIGHT_FUZZ_script_SOURCES apps/spotlight/automation/script.cpp
    apps/spotlight/automation/node_path.cpp apps/spotlight/automation/node_fields.cpp)
set(SPOTLIGHT_FUZZ_script_LIBS engine_io)

# The JNI host's conversions need no JVM, so they build even where the JNI host does not.
set(SPOTLIGHT_FUZZ_utf_SOURCES hosts/jni/utf.cpp)
set(SPOTLIGHT_FUZZ_utf_LIBS)

set(SPOTLIGHT_FUZZ_store_SOURCES engine/store/store.cpp)
set(SPOTLIGHT_FUZZ_store_LIBS engine_store)

# Adds the sources, include paths and libraries of one target to an executable.
function(spotlight_fuzz_inputs executable name)
  foreach(source ${SPOTLIGHT_FUZZ_${name}_SOURCES})
    target_sources(${executable} PRIVATE ${CMAKE_SOURCE_DIR}/${source})
  endforeach()
  target_sources(${executable} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/${name}_fuzz.cpp)
  target_include_directories(${executable} PRIVATE ${CMAKE_SOURCE_DIR} ${RAPIDJSON_INCLUDE_DIRS})
  target_link_libraries(${executable} PRIVATE ${SPOTLIGHT_FUZZ_${name}_LIBS})
  # RapidJSON's iterators compare in a way C++20 clang warns about; the warning is theirs.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${executable} PRIVATE -Wno-ambiguous-reversed-operator)
  endif()
endfunction()
