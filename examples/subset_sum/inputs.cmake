# The validator on the tests' inputs, all valid; with n_max=2, the first two have too many numbers.
file(GLOB inputs ${CMAKE_CURRENT_LIST_DIR}/tests/*/input.txt)
add_test(NAME subset_sum_inputs_valid COMMAND subset_sum_input ${inputs})
add_test(NAME subset_sum_inputs_small_refused
  COMMAND subset_sum_input n_max=2 ${CMAKE_CURRENT_LIST_DIR}/tests/1/input.txt)
set_tests_properties(subset_sum_inputs_small_refused PROPERTIES PASS_REGULAR_EXPRESSION
  "input.txt: N: expected an integer from 1 to 2, found \"5\" \\(line 1, column 1\\)")
