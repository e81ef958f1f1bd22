# Runs the game twice headless with one seed and fails unless both last frames are the same
# picture: with --seed the arena's background game repeats exactly.
foreach(run 1 2)
  file(REMOVE_RECURSE "${OUT}/seed-data-${run}")
  execute_process(
    COMMAND "${ROADIX}" --headless --frames 90 --seed 4242 --data-dir "${OUT}/seed-data-${run}"
            --screenshot "${OUT}/seed-${run}.png"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${run} of the game ended with ${result}")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}/seed-1.png" "${OUT}/seed-2.png"
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "two runs with the same seed drew different last frames")
endif()
