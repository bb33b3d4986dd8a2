       IDENTIFICATION DIVISION.
       PROGRAM-ID. COUNTER.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N                       PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       PROC MAIN
       PROCBEGIN
           WHILE N < 3
           BEGIN
               ADD 1 TO N
       EPROC
