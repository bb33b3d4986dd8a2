       IDENTIFICATION DIVISION.
       PROGRAM-ID. KINDS.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  A-DEFAULT-PSV   PIC 9(4) VALUE 0.
       01  X               PIC 9(4) VALUE 0.
       PROCEDURE DIVISION.
           PROC READ-ALL. PROCBEGIN
           MOVE 1 TO X
           SREAD
           MOVE 2 TO X
           RETURN
           EPROC
