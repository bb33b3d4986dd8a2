       IDENTIFICATION DIVISION.
       PROGRAM-ID. QUITIF.
      * A QUIT inside an IF with no POSIT or ASSUME around it is
      * ignored, and the IF still ends there: the statements after it
      * run whatever the condition, in a procedure body and in a loop.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  X                       PIC 9 VALUE 0.
       01  I                       PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM SHOW-NEXT
           MOVE 1 TO X
           PERFORM SHOW-NEXT
           PERFORM COUNT-UP
           STOP RUN.

       PROC SHOW-NEXT
       PROCBEGIN
           DISPLAY "X " X
           IF X = 1
               QUIT
           DISPLAY "NEXT"
       EPROC

       PROC COUNT-UP
       PROCBEGIN
           MOVE 0 TO I
           WHILE I < 3
           BEGIN
               ADD 1 TO I
               IF I = 2
                   DISPLAY "TWO"
                   QUIT
               DISPLAY "LOOP " I
           FI
           DISPLAY "DONE"
       EPROC
