       IDENTIFICATION DIVISION.
       PROGRAM-ID. CONTWORD.
      * Words, pictures, numbers and literals continued on the next
      * line: each continued part follows right on from the last
      * character of the line before, wherever that line ends.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  AMOUNT                  PIC S9(
      -    6)V9(6) VALUE -123.25.
       01  WS-CONTINUED-
      -    NAME                PIC X(6) VALUE 'SPLIT'.
       01  COUNTER                 PIC 9(8) VALUE 0.
       01  N                       PIC 9 VALUE 0.
       01  GREETING                PIC X(70) VALUE 'HELLO
      -    ' WORLD'.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           MOVE 1234
      -    5678 TO COUNTER
           DISPLAY AMOUNT
           DISPLAY WS-CON
      -    TINUED-NAME
           DISPLAY COUNTER
           DISPLAY GREETING
           PERFORM COUNT-UP
           STOP RUN.

       PROC COUNT-UP
       PROCBEGIN
           WHILE N < 2
           BEGIN
               ADD 1 TO N
               DISPLAY 'ROUND ' N ' '                             COUNTE
      -    R
           FI
       EPROC

