       IDENTIFICATION DIVISION.
       PROGRAM-ID. PROG.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  M                       PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM LOOP-IT
           DISPLAY M
           STOP RUN.

       PROC LOOP-IT
       PROCBEGIN
           WHILE M IS LESS
      * A COMMENT BETWEEN
                 THAN 3
           BEGIN
               ADD 1 TO M
           FI
           WHILE M IS LESS
           &IFDEF NOTDEFINED
                 THAN 9
           &ENDIF
                 THAN 5
           BEGIN
               ADD 1 TO M
           FI
       EPROC
