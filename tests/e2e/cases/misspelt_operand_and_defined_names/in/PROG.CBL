       IDENTIFICATION DIVISION.
       PROGRAM-ID. PROG.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT F ASSIGN TO "IN.DAT".
       DATA DIVISION.
       FILE SECTION.
       FD  G.
       01  G-REC PIC X(10).
       WORKING-STORAGE SECTION.
       01  X PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM INPROC
           PERFORM P1
           STOP RUN.
       INPROC SECTION.
       FIX.
           MOVE 1 TO X.
       PROC P1
       PROCBEGIN
           OPEN INPUT
           F
           MOVE 1 TO X
           ADMIT
           IF X = 1
               PERFORM FIX
           END-IF
           FIX
           BEGIN
       EPROC
