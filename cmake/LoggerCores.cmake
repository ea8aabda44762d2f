# Cores and the window kept apart, checked when the build is configured.
#
# logger_core(<target>)
#   A core: what it links, however deep, reaches neither Qt Gui nor Qt
#   Widgets, so the command line and a service run it with no display.
# logger_keep_out(<target> <item>...)
#   What <target> links, however deep, reaches none of the items (targets or
#   libraries, by name).
# logger_check_keep_out()
#   Once every target is defined (at the end of the top-level list file):
#   walks LINK_LIBRARIES and INTERFACE_LINK_LIBRARIES of each target named
#   above and fails the configuration at the first forbidden item reached,
#   naming the chain of links that reaches it.

set(LOGGER_WINDOW_LIBRARIES Qt6::Gui Qt6::Widgets Qt::Gui Qt::Widgets)

function(logger_keep_out target)
  set_property(TARGET ${target} APPEND PROPERTY LOGGER_KEEP_OUT ${ARGN})
  set_property(GLOBAL APPEND PROPERTY LOGGER_KEPT_TARGETS ${target})
endfunction()

function(logger_core target)
  logger_keep_out(${target} ${LOGGER_WINDOW_LIBRARIES})
  set_property(GLOBAL APPEND PROPERTY LOGGER_CORES ${target})
endfunction()

# The link items of one target: both link properties, generator expressions
# reduced to what they name ($<LINK_ONLY:x> is how a static library lists
# its private links), CMake's directory markers left out.
function(_logger_links_of target out)
  set(items "")
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    list(APPEND items ${aliased})
  endif()
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(links ${target} ${property})
    if(links)
      list(APPEND items ${links})
    endif()
  endforeach()
  set(result "")
  foreach(item IN LISTS items)
    # $<A:$<B:x>> and $<LINK_ONLY:x>: what the innermost expression names.
    while(item MATCHES "^\\$<[^:>]*:(.*)>$")
      set(item "${CMAKE_MATCH_1}")
    endwhile()
    if(item STREQUAL "" OR item MATCHES "^::@" OR item MATCHES "^\\$<")
      continue()
    endif()
    list(APPEND result "${item}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(logger_check_keep_out)
  get_property(kept GLOBAL PROPERTY LOGGER_KEPT_TARGETS)
  list(REMOVE_DUPLICATES kept)
  foreach(target IN LISTS kept)
    get_target_property(forbidden ${target} LOGGER_KEEP_OUT)
    set(queue ${target})
    set(seen ${target})
    string(MAKE_C_IDENTIFIER "${target}" key)
    set(chain_${key} "${target}")
    while(queue)
      list(POP_FRONT queue current)
      string(MAKE_C_IDENTIFIER "${current}" current_key)
      if(NOT TARGET ${current})
        continue()
      endif()
      _logger_links_of(${current} links)
      foreach(link IN LISTS links)
        if(link IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${link})
        string(MAKE_C_IDENTIFIER "${link}" link_key)
        set(chain_${link_key} "${chain_${current_key}} -> ${link}")
        if(link IN_LIST forbidden)
          message(FATAL_ERROR "${target} must not reach ${link}, but links it: ${chain_${link_key}}")
        endif()
        list(APPEND queue ${link})
      endforeach()
    endwhile()
  endforeach()
endfunction()
