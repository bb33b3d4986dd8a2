       IDENTIFICATION DIVISION.
       PROGRAM-ID. PROG.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  X PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           IF X = 0
               PERFORM P2 UNTIL X > 3
           END-IF
           STOP RUN.
       P2.
           ADD 1 TO X.
