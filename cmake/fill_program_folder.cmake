# Puts the shipped settings file and the example models beside the program.
file(MAKE_DIRECTORY ${PROGRAM_DIR}/examples)
file(COPY ${SOURCE_DIR}/config/VklConfig.txt DESTINATION ${PROGRAM_DIR})
file(GLOB examples ${SOURCE_DIR}/examples/*.vkl)
if(examples)
  file(COPY ${examples} DESTINATION ${PROGRAM_DIR}/examples)
endif()
