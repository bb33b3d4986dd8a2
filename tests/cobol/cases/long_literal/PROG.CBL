       IDENTIFICATION DIVISION.
       PROGRAM-ID. LONGLIT.
      * Literals of 200 characters, continued over several source
      * lines; the compiled program displays each of them whole.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N                       PIC 9 VALUE 0.
       01  LONG-VALUE              PIC X(194) VALUE "DATA-001 DATA-002 D
      -    "ATA-003 Q""04 DATA-005 DATA-006 DATA-007 Q""08 DATA-009 DATA
      -    "-010 DATA-011 Q""12 DATA-013 DATA-014 DATA-015 Q""16 DATA-01
      -    "7 DATA-018 DATA-019 Q""20 DATA-021 DATA-022 DATA-023 Q""24 D
      -    "A".
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
      * 200 characters and nothing doubled.
           DISPLAY "PART-001 PART-002 PART-003 PART-004 PART-005 PART-00
      -    "6 PART-007 PART-008 PART-009 PART-010 PART-011 PART-012 PART
      -    "-013 PART-014 PART-015 PART-016 PART-017 PART-018 PART-019 P
      -    "ART-020 PART-021 PART-022 PA"
           DISPLAY LONG-VALUE
           PERFORM SHOW-TWICE
           STOP RUN.

       PROC SHOW-TWICE
       PROCBEGIN
           WHILE N < 2
           BEGIN
               ADD 1 TO N
               DISPLAY N, SPACE, 'LOOP-001 LOOP-002 LOOP-003 Q''04 LOOP-
      -    '005 LOOP-006 LOOP-007 Q''08 LOOP-009 LOOP-010 LOOP-011 Q''12
      -    ' LOOP-013 LOOP-014 LOOP-015 Q''16 LOOP-017 LOOP-018 LOOP-019
      -    ' Q''20 LOOP-021 LOOP-022 LOOP-023 Q''24 LO'
           FI
       EPROC
