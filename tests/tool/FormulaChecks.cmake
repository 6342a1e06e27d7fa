# Runs the eval command as other tools call it: cmake -DTOOL=path/to/varmex-tool -P FormulaChecks.cmake
function(expect_eval expected_out expected_rc expected_err)
  execute_process(COMMAND ${EMULATOR} ${TOOL} eval ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "eval ${ARGN}: exit ${rc}, expected ${expected_rc} (${err})")
  endif()
  if(NOT out STREQUAL expected_out)
    message(FATAL_ERROR "eval ${ARGN}: printed '${out}', expected '${expected_out}'")
  endif()
  if(NOT err MATCHES "${expected_err}")
    message(FATAL_ERROR "eval ${ARGN}: stderr '${err}' does not match '${expected_err}'")
  endif()
endfunction()

expect_eval("6.28318530717959\t0\n" 0 "^$" "pi*2")
expect_eval("50\t0\n" 0 "^$" --frame "AA 04 03 00 0F 01 F4 07" "(a1*256+a2)/10")
expect_eval("" 1 "^exception: " "$123456789")
expect_eval("" 2 "." --frame "XYZ" "a1")
# A formula that fails keeps its line on standard output and says why on standard error.
expect_eval("1\t103\n" 0 "^error 103: division by 0 \\(Деление на 0\\)\n$" "1/0")

# run: PRINT lines as they happen, then the variables; an error goes to stderr with its place.
function(expect_run program expected_out expected_rc expected_err)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/tool_check_program.txt)
  file(WRITE ${file} "${program}")
  execute_process(COMMAND ${EMULATOR} ${TOOL} run ${ARGN} ${file} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  file(REMOVE ${file})
  if(NOT rc EQUAL expected_rc OR NOT out STREQUAL expected_out OR NOT err STREQUAL expected_err)
    message(FATAL_ERROR "run '${program}': exit ${rc}, out '${out}', err '${err}'")
  endif()
endfunction()

expect_run("X=21.6; PRINT('T=',X,' C'); Y=X/2;" "T=22 C\nX=21.6\nY=10.8\n" 0 "")
expect_run("X=1; Y=Z;" "X=1\n" 1 "error 1 at 9: variable not found (Переменная не найдена) [X=1; Y=Z;#]\n")
expect_run("WHILE(1){}" "" 1
           "error 17 at 9: step limit reached (Превышено число шагов программы) [WHILE(1){#}]\n" --max-steps 50)
# --max-steps 0 lifts the limit.
expect_run("I=0; WHILE(I<20000){I=I+1;}" "I=20000\n" 0 "" --max-steps 0)
expect_run("PRINT(1);" "" 0 "" --option 0)
# A program file with Linux line ends: each // comment ends at its line.
expect_run("// the set point\nX=21.5; // degrees\nPRINT('X=',X);\n" "X=22\nX=21.5\n" 0 "")
