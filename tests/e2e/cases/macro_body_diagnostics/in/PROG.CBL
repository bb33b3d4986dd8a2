       IDENTIFICATION DIVISION.
       PROGRAM-ID. HELLO.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A                       PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       PROC MAIN
       PROCBEGIN
           !HELO
           STOP RUN
       EPROC
