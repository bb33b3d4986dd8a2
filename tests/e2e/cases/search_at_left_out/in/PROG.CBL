       IDENTIFICATION DIVISION.
       PROGRAM-ID. PROG.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  TBL.
           05  T OCCURS 5 ASCENDING KEY TK INDEXED BY TI.
               10  TK PIC 9.
       01  X PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM P1
           STOP RUN.
       PROC P1
       PROCBEGIN
           SEARCH ALL T END GO TO P1-OUT
               WHEN TK (TI) = 1 MOVE 1 TO X
           END-SEARCH
           SEARCH T AT END MOVE 2 TO X
               WHEN TK (TI) = 1 MOVE 1 TO X
           END-SEARCH
           MOVE 2 TO X.
       P1-OUT.
           MOVE 3 TO X
       EPROC
