       IDENTIFICATION DIVISION.
       PROGRAM-ID. NARROW.
      * Written with a text width of 36: every line of the translated
      * program ends by column 47, long statements go on on new lines.
      * (The compiler's right margin stays at column 72, so no literal
      * here is longer than a line: a continued one would take in the
      * columns up to 72.)
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  T                       PIC 9 VALUE 0.
       01  CALLS                   PIC 9 VALUE 0.
       01  THREAD-STATES.
           05  THREAD-STATE        PIC 9(4) OCCURS 2 TIMES VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM RUN-THREADS
           STOP RUN.
           &TRACEOFF
       VALMOND-TRACE.
           DISPLAY VALMOND-NUMBER ' ' FUNCTION TRIM (VALMOND-LABEL)
           MOVE SPACES TO VALMOND-PARAM.
           &TRACEON

       PROC RUN-THREADS
       PROCBEGIN
           MOVE 0 TO CALLS
           WHILE CALLS < 4
           BEGIN
               ADD 1 TO CALLS
               SELECT
               CASE CALLS = 1 OR CALLS = 3
               BEGIN
                   MOVE 1 TO T
               OTHERWISE
               BEGIN
                   MOVE 2 TO T
               FI
               PERFORM STEPPER
           FI
       EPROC

       IPROC STEPPER
           PSVNAME THREAD-STATE
           PSVTHREAD T
       PROCBEGIN
           DISPLAY 'THREAD ' T
               ' FIRST STEP, A LITERAL OF 36 .....'
           SWRITE
           DISPLAY 'THREAD ' T ' SECOND STEP'
       EPROC
