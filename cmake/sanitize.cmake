# AddressSanitizer with UndefinedBehaviorSanitizer. Set for the whole tree
# rather than per target: every object of every target, the generated ones
# included, must be instrumented alike. Any report ends the program that
# made it with a failure status, so a report fails the test that saw it.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# How the sanitizers report (every leak counts: none is suppressed), built
# into every executable made after this point.
add_library(guide_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
link_libraries(guide_sanitizer_defaults)
