       IDENTIFICATION DIVISION.
       PROGRAM-ID. MACROS.
      * Macros with parameters and defaults, defined names and
      * conditional text, inclusion letters, %-symbols.
           &DEFINE MAXN 3
           &DEFINE VERBOSE
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N                       PIC 9 VALUE 0.
       01  LIMIT-N                 PIC 9 VALUE MAXN.
       01  SHOW-COUNT              PIC 9 VALUE 0.
       01  COUNT-A                 PIC 99 VALUE 0.
       01  COUNT-B                 PIC 99 VALUE 10.
       01  SEQ-NO                  PIC X(6).
       01  TOTAL                   PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           DISPLAY 'PROGRAM ' %QUOTE%PROG%QUOTE ' IN ' %APOST%PARA%APOST
           DISPLAY 'DATE ' %QUOTE%YYMMDD%QUOTE
           MOVE %1 TO SEQ-NO
           DISPLAY 'SEQ ' SEQ-NO
           MOVE %1 TO SEQ-NO
           DISPLAY 'SEQ ' SEQ-NO
           PERFORM SHOW-ALL
           PERFORM CONDITIONS
           STOP RUN.

       PROC SHOW-ALL
       PROCBEGIN
           MOVE 1 TO N
           WHILE N NOT > LIMIT-N
           BEGIN
               ADD N TO TOTAL
               DISPLAY 'IN ' %QUOTE%PARA%QUOTE ' N=' N
               ADD 1 TO N
           FI
           !SHOWVAL TOTAL 'SUM'
           !SHOWVAL N
           !SHOWVAL MAXN 'TWICE' 2
           !BUMP A
           !BUMP B 5
           !HELLO
           MOVE %1 TO SEQ-NO
           DISPLAY 'SEQ ' SEQ-NO
       EPROC

       PROC CONDITIONS
       PROCBEGIN
           &IFDEF VERBOSE
           DISPLAY 'VERBOSE IS DEFINED'
           &ELSE
           DISPLAY 'VERBOSE IS NOT DEFINED'
           &ENDIF
           &IFDEF QUIET
           DISPLAY 'QUIET IS DEFINED'
           WHILE N > 0
           &ELSE
           DISPLAY 'QUIET IS NOT DEFINED'
           &ENDIF
           &IFDEFALL VERBOSE MAXN.
           DISPLAY 'ALL OF VERBOSE AND MAXN'
           &ENDIF
           &IFDEFALL VERBOSE QUIET.
           DISPLAY 'NOT SHOWN: QUIET IS NOT DEFINED'
           &ENDIF
           &IFDEFANY QUIET VERBOSE.
           DISPLAY 'ANY OF QUIET AND VERBOSE'
           &ENDIF
      P    DISPLAY 'A LINE OF INCLUSION LETTER P'
      X    DISPLAY 'NOT SHOWN: X IS NO INCLUSION LETTER YET'
           &INCLUSION PX
      X    DISPLAY 'A LINE OF INCLUSION LETTER X'
           &DEFINE QUIET
           &IFDEF QUIET
           DISPLAY 'QUIET DEFINED NOW, MAXN IS ' MAXN
           &ENDIF
       EPROC
