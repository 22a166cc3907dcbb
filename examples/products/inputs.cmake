# The validator on the tests' inputs: those of tests 1 and 2 are valid; test 3 judges the checker's
# failure on an input with no pair, which the validator refuses.
add_test(NAME products_inputs_valid
  COMMAND products_input ${CMAKE_CURRENT_LIST_DIR}/tests/1/input.txt
          ${CMAKE_CURRENT_LIST_DIR}/tests/2/input.txt)
add_test(NAME products_input_without_pairs_refused
  COMMAND products_input ${CMAKE_CURRENT_LIST_DIR}/tests/3/input.txt)
set_tests_properties(products_input_without_pairs_refused PROPERTIES PASS_REGULAR_EXPRESSION
  "input.txt: N: expected an integer from 1 to 100000, found \"0\" \\(line 1, column 1\\)")
