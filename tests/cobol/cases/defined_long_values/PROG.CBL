       IDENTIFICATION DIVISION.
       PROGRAM-ID. LONGDEFS.
      * Defined names whose values are longer than thirty characters:
      * every use of one takes its whole value.
           &DEFINE LITV 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-END'
           &DEFINE LONGER "PART-001 PART-002 PART-003 PART-004 PART-005 
      -    "PART-006 PART-007 PART-008 PART-009 PART-010 PART-011 PART-0
      -    "12 PART-013 PART-014 PART-015-END"
           &DEFINE COUNTER-NAME A-COUNTER-OF-THIRTY-ONE-LETTERS
           &DEFINE SHORTV 'SHORT AS BEFORE'
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  COUNTER-NAME                PIC 9 VALUE 0.
       01  SAVED-TEXT                  PIC X(40) VALUE LITV.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           DISPLAY LITV
           DISPLAY LONGER
           DISPLAY SAVED-TEXT
           DISPLAY SHORTV
           PERFORM SHOW-TWICE
           STOP RUN.

       PROC SHOW-TWICE
       PROCBEGIN
           WHILE COUNTER-NAME < 2
           BEGIN
               ADD 1 TO COUNTER-NAME
               DISPLAY COUNTER-NAME ' ' LITV
           FI
       EPROC
