# Configures the build folder of a configure preset of CMakePresets.json:
#
#   cmake -DPRESET=default -P tools/configure-preset.cmake
#
# A folder configured earlier another way (another generator, another compiler, without the
# preset, another build type or another value of one of the preset's variables) is configured
# fresh, from the preset alone, and says why; otherwise cmake would keep the old choices or, for
# another compiler, throw the cache away and configure without the preset's build type.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED PRESET)
  message(FATAL_ERROR "usage: cmake -DPRESET=<name> -P tools/configure-preset.cmake")
endif()
get_filename_component(source "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(READ "${source}/CMakePresets.json" presets)

string(JSON presetCount LENGTH "${presets}" configurePresets)
math(EXPR lastPreset "${presetCount} - 1")
set(index "")
foreach(i RANGE ${lastPreset})
  string(JSON name GET "${presets}" configurePresets ${i} name)
  if(name STREQUAL PRESET)
    set(index ${i})
  endif()
endforeach()
if(index STREQUAL "")
  message(FATAL_ERROR "CMakePresets.json has no configure preset '${PRESET}'")
endif()

string(JSON binaryDir GET "${presets}" configurePresets ${index} binaryDir)
string(REPLACE "\${sourceDir}" "${source}" binaryDir "${binaryDir}")
set(cache "${binaryDir}/CMakeCache.txt")

# The value of a variable in the existing cache, or "" if it has none.
function(cached_value variable out)
  file(STRINGS "${cache}" lines REGEX "^${variable}:[A-Z]+=")
  set(value "")
  if(lines)
    list(GET lines 0 line)
    string(REGEX REPLACE "^[^=]*=" "" value "${line}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A compiler named without a path, as the preset names it, by the file it runs.
function(compiler_file name out)
  if(NOT IS_ABSOLUTE "${name}")
    find_program(found NAMES "${name}" NO_CACHE)
    if(found)
      set(name "${found}")
    endif()
  endif()
  file(REAL_PATH "${name}" name)
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

set(differences "")
if(EXISTS "${cache}")
  string(JSON generator GET "${presets}" configurePresets ${index} generator)
  cached_value(CMAKE_GENERATOR cachedGenerator)
  if(NOT cachedGenerator STREQUAL generator)
    list(APPEND differences "generator '${cachedGenerator}' instead of '${generator}'")
  endif()
  string(JSON variables GET "${presets}" configurePresets ${index} cacheVariables)
  string(JSON variableCount LENGTH "${variables}")
  math(EXPR lastVariable "${variableCount} - 1")
  foreach(i RANGE ${lastVariable})
    string(JSON variable MEMBER "${variables}" ${i})
    string(JSON wanted GET "${variables}" "${variable}")
    cached_value(${variable} cached)
    if(variable MATCHES "_COMPILER$" AND NOT cached STREQUAL "")
      compiler_file("${wanted}" wantedFile)
      compiler_file("${cached}" cachedFile)
      if(wantedFile STREQUAL cachedFile)
        continue()
      endif()
    elseif(cached STREQUAL wanted)
      continue()
    endif()
    list(APPEND differences "${variable} '${cached}' instead of '${wanted}'")
  endforeach()
endif()

set(fresh "")
if(differences)
  list(JOIN differences ", " text)
  message(NOTICE "${binaryDir} was configured another way (${text}): configuring it fresh "
                 "from the preset '${PRESET}'.")
  set(fresh --fresh)
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --preset "${PRESET}" ${fresh}
                WORKING_DIRECTORY "${source}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring with the preset '${PRESET}' failed")
endif()
