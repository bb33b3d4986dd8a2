       IDENTIFICATION DIVISION.
       PROGRAM-ID. BACKTRK.
      * POSIT and ASSUME with ADMIT and QUIT: QUIT on the path, inside
      * an IF, inside a selection nested in a selection, QUIT :NAME from
      * a nested POSIT, and QUIT in the ADMIT part.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  VALUES-LIST             PIC X(10) VALUE '1000701340'.
       01  VAL-TABLE REDEFINES VALUES-LIST.
           05  VAL                 PIC 99 OCCURS 5 TIMES.
       01  I                       PIC 9 VALUE 0.
       01  ERR                     PIC 9 VALUE 0.
       01  ERRORS                  PIC 9 VALUE 0.
       01  RETRIES                 PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM CHECK-VALUES
           PERFORM NESTED-TRIES
           PERFORM ADMIT-AGAIN
           STOP RUN.

       PROC CHECK-VALUES
       PROCBEGIN
           MOVE 1 TO I
           WHILE I < 6
           BEGIN
               POSIT
                   MOVE 0 TO ERR
                   DISPLAY 'TRY ' I
                   IF VAL (I) NOT = 0
                       DISPLAY '  NOT ZERO'
                   ELSE
                       QUIT
                   SELECT
                   CASE VAL (I) > 50
                   BEGIN
                       DISPLAY '  TOO BIG'
                       QUIT
                   OTHERWISE
                   BEGIN
                       SELECT
                       CASE VAL (I) = 13
                       BEGIN
                           DISPLAY '  UNLUCKY'
                           QUIT
                       FI
                   FI
                   DISPLAY '  ACCEPTED ' VAL (I)
               ADMIT
                   MOVE 1 TO ERR
                   ADD 1 TO ERRORS
                   DISPLAY '  REJECTED ' VAL (I)
               FI
               ADD 1 TO I
           FI
           DISPLAY 'ERRORS ' ERRORS
       EPROC

       PROC NESTED-TRIES
       PROCBEGIN
           MOVE 0 TO RETRIES
           UNTIL RETRIES > 1
           BEGIN
       :OUTER
               ASSUME
                   DISPLAY 'OUTER PATH ' RETRIES
                   POSIT
                       DISPLAY '  INNER PATH'
                       IF RETRIES > 0 QUIT :OUTER
                       QUIT
                       DISPLAY '  NOT SHOWN'
                   ADMIT
                       DISPLAY '  INNER ADMIT'
                   FI
                   DISPLAY '  OUTER PATH GOES ON'
               ADMIT
                   DISPLAY '  OUTER ADMIT'
               FI
               ADD 1 TO RETRIES
           FI
       EPROC

       PROC ADMIT-AGAIN
       PROCBEGIN
           MOVE 0 TO RETRIES
           POSIT
               DISPLAY 'PATH'
               QUIT
           ADMIT
               DISPLAY 'ADMIT ' RETRIES
               IF RETRIES < 2
                   ADD 1 TO RETRIES
                   QUIT
               DISPLAY 'ADMIT DONE'
           FI
       EPROC
