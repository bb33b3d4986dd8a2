       IDENTIFICATION DIVISION.
       PROGRAM-ID. SELECTS.
      * Selections: CASE, UNLESS and OTHERWISE cases, SELECTCASE, a
      * selection nested in a case, a selection with no case taken.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N                       PIC 9(2) VALUE 0.
       01  CODE-LETTER             PIC X VALUE SPACE.
           88  VOWEL               VALUE 'A' 'E' 'I' 'O' 'U'.
       01  LETTERS                 PIC X(6) VALUE 'BAXEYZ'.
       01  L                       PIC 9 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM CLASSIFY
           PERFORM LETTER-KINDS
           STOP RUN.

       PROC CLASSIFY
       PROCBEGIN
           MOVE 1 TO N
           WHILE N < 8
           BEGIN
               SELECT
               CASE N = 1
               BEGIN
                   DISPLAY N ' ONE'
               UNLESS N > 2
               BEGIN
                   DISPLAY N ' NOT ABOVE TWO'
               CASE N = 4 OR N = 5
               BEGIN
                   DISPLAY N ' FOUR OR FIVE'
                   SELECTCASE N = 4
                   BEGIN
                       DISPLAY '   INNER FOUR'
                   OTHERWISE
                   BEGIN
                       DISPLAY '   INNER OTHER'
                   FI
               CASE (N = 7)
               BEGIN
                   DISPLAY N ' SEVEN'
               OTHERWISE
               BEGIN
                   DISPLAY N ' OTHER'
               FI
               ADD 1 TO N
           FI
       EPROC

       PROC LETTER-KINDS
       PROCBEGIN
           MOVE 1 TO L
           WHILE L NOT > 6
           BEGIN
               MOVE LETTERS (L:1) TO CODE-LETTER
               SELECTCASE VOWEL
               BEGIN
                   DISPLAY CODE-LETTER ' VOWEL'
               CASE CODE-LETTER = 'X' OR 'Y'
               BEGIN
                   DISPLAY CODE-LETTER ' X OR Y'
               FI
               SELECT
               CASE CODE-LETTER = 'Z'
               BEGIN
                   DISPLAY CODE-LETTER ' LAST'
               FI
               ADD 1 TO L
           FI
           SELECT
           FI
           DISPLAY 'LETTERS DONE'
       EPROC
