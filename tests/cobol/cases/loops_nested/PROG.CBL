       IDENTIFICATION DIVISION.
       PROGRAM-ID. LOOPS.
      * WHILE and UNTIL loops, nested, with conditions ended by BEGIN
      * and by a verb.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  I                       PIC 9(2) VALUE 0.
       01  J                       PIC 9(2) VALUE 0.
       01  K                       PIC 9(2) VALUE 0.
       01  TOTAL                   PIC 9(4) VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM TRIANGLE
           PERFORM COUNTDOWN
           DISPLAY 'TOTAL ' TOTAL
           STOP RUN.

       PROC TRIANGLE
       PROCBEGIN
           MOVE 1 TO I
           WHILE I < 4
           BEGIN
               MOVE 1 TO J
               UNTIL J > I
               BEGIN
                   DISPLAY 'CELL ' I ' ' J
                   ADD J TO TOTAL
                   ADD 1 TO J
               FI
               DISPLAY 'ROW ' I ' DONE'
               ADD 1 TO I
           FI
       EPROC

       PROC COUNTDOWN
       PROCBEGIN
           MOVE 3 TO K
           UNTIL K = 0
               DISPLAY 'DOWN ' K
               SUBTRACT 1 FROM K
               MOVE 0 TO J
               WHILE J < K
               BEGIN
                   ADD 1 TO J
                   WHILE I > 0 BEGIN
                       SUBTRACT 1 FROM I
                   FI
                   ADD 10 TO TOTAL
               FI
           FI
           DISPLAY 'I ' I ' J ' J ' K ' K
       EPROC
