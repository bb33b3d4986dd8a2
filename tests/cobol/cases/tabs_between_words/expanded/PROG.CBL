       IDENTIFICATION DIVISION.
       PROGRAM-ID.      TABWORDS.
      * Tabs between words, in a literal and in a macro file.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  IX   PIC 9   VALUE 0.
       01  NAME PIC X(8)        VALUE 'KELPRAN'.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           PERFORM SHOW STOP RUN.

       PROC     SHOW
       PROCBEGIN
           MOVE 1       TO IX
           DISPLAY 'A   B'
           UNTIL        IX > 3
           BEGIN
               DISPLAY  'PASS ' IX
               !TWICE IX
           FI
           DISPLAY NAME (1:3)   ' ' IX
       EPROC
