       IDENTIFICATION DIVISION.
       PROGRAM-ID. NAMED.
      * SEQUENCE, named structures and QUIT :NAME, from a nested
      * selection and from inside an IF.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  R                       PIC 9 VALUE 0.
       01  C                       PIC 9 VALUE 0.
       01  V                       PIC 99 VALUE 0.
       01  FOUND                   PIC 9 VALUE 0.
       01  PASS-NO                 PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM SEARCH-GRID
           PERFORM CHECKS
           STOP RUN.

       PROC SEARCH-GRID
       PROCBEGIN
       :INIT
           SEQUENCE
               MOVE 0 TO FOUND
               MOVE 1 TO R
               DISPLAY 'INIT DONE'
           FI
       :ROWS
           WHILE R < 4
           BEGIN
               MOVE 1 TO C
       :COLS
               WHILE C < 4
               BEGIN
                   COMPUTE V = R * C
                   SELECT
                   CASE V = 6
                   BEGIN
                       DISPLAY 'SIX AT ' R ' ' C
                       MOVE 1 TO FOUND
                       QUIT :ROWS
                   CASE V > 3
                   BEGIN
                       DISPLAY 'LEAVE COLS AT ' R ' ' C
                       QUIT :COLS
                   FI
                   ADD 1 TO C
               FI
               ADD 1 TO R
           FI
           DISPLAY 'FOUND ' FOUND ' AT ' R ' ' C
       EPROC

       PROC CHECKS
       PROCBEGIN
           MOVE 0 TO PASS-NO
           UNTIL PASS-NO = 2
           BEGIN
               ADD 1 TO PASS-NO
       :CHECK
               SEQUENCE
                   DISPLAY 'CHECK ' PASS-NO
                   IF PASS-NO = 2 QUIT :CHECK
                   DISPLAY '  FIRST PASS ONLY'
                   SEQUENCE
                       IF PASS-NO = 1
                           DISPLAY '  INNER'
                           QUIT :CHECK
                       DISPLAY '  NOT SHOWN'
                   FI
               FI
               DISPLAY 'AFTER CHECK ' PASS-NO
           FI
       EPROC
