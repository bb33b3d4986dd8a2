       IDENTIFICATION DIVISION.
       PROGRAM-ID. INVERTED.
      * An inverted procedure as a reader of two word lists: each
      * PERFORM resumes it where its thread stopped (SWRITE after a
      * word, SREAD at the end of a list); RESET starts a thread afresh.
      * TICKER runs to its end once and then stays finished.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  WORD-LISTS              VALUE
               'ALPHABETA GAMMAONE  TWO  THREE'.
           05  WORD-LIST           OCCURS 2 TIMES.
               10  LIST-WORD       PIC X(5) OCCURS 3 TIMES.
       01  READER-STATES.
           05  RD-STATE            PIC 9(4) OCCURS 2 TIMES VALUE 0.
       01  WORD-POSITIONS.
           05  WORD-POS            PIC 9 OCCURS 2 TIMES VALUE 0.
       01  T                       PIC 9 VALUE 0.
       01  P                       PIC 9 VALUE 0.
       01  HAVE-WORD               PIC X VALUE SPACE.
       01  OUT-WORD                PIC X(5) VALUE SPACES.
       01  CALL-LIST               PIC X(12) VALUE '112121121222'.
       01  CALL-NO                 PIC 99 VALUE 0.
      * The state of TICKER, the third procedure, which names none.
       01  C-DEFAULT-PSV           PIC 9(4) VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM DRIVE
           STOP RUN.

       PROC DRIVE
       PROCBEGIN
           MOVE 1 TO CALL-NO
           WHILE CALL-NO NOT > 12
           BEGIN
               MOVE CALL-LIST (CALL-NO:1) TO T
               PERFORM READER
               DISPLAY 'CALL ' CALL-NO ' READER ' T ' '
                   HAVE-WORD ' ' OUT-WORD ' STATE ' RD-STATE (T)
               ADD 1 TO CALL-NO
           FI
           PERFORM TICKER
           PERFORM TICKER
           DISPLAY 'TICKER STATE ' C-DEFAULT-PSV
           PERFORM TICKER
           DISPLAY 'TICKER STATE ' C-DEFAULT-PSV
       EPROC

       IPROC READER
           PSVNAME RD-STATE
           PSVTHREAD T
       PROCBEGIN
           MOVE 1 TO WORD-POS (T)
           WHILE WORD-POS (T) < 4
           BEGIN
               MOVE WORD-POS (T) TO P
               MOVE LIST-WORD (T P) TO OUT-WORD
               MOVE 'Y' TO HAVE-WORD
               SWRITE
               ADD 1 TO WORD-POS (T)
           FI
           MOVE 'N' TO HAVE-WORD
           MOVE SPACES TO OUT-WORD
           DISPLAY 'READER ' T ' AT END'
           SREAD
           DISPLAY 'READER ' T ' STARTS AGAIN'
           MOVE 'R' TO HAVE-WORD
       RESET

       IPROC TICKER
       PROCBEGIN
           DISPLAY 'TICK 1'
           SWRITE
           DISPLAY 'TICK 2'
       EPROC
