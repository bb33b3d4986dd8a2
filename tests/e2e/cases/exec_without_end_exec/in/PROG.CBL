       IDENTIFICATION DIVISION.
       PROGRAM-ID. PROG.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  X PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM P1
           PERFORM P2
           STOP RUN.
       PROC P1
       PROCBEGIN
           EXEC SQL COMMIT
           WHILE X < 1 BEGIN
               ADD 1 TO X
           FI.
           EXEC SQL COMMIT END-EXEC
       EPROC
       PROC P2
       PROCBEGIN
           WHILE X < 1 BEGIN
               EXEC SQL COMMIT
               ADD 1 TO X
           FI
           EXEC SQL COMMIT END-EXEC
           MOVE 1 TO X
       EPROC
       PROC P3
       PROCBEGIN
           WHILE X < 1 BEGIN
               EXEC SQL COMMIT
               ADD 1 TO X
           FI
