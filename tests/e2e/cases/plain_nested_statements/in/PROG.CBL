       IDENTIFICATION DIVISION.
       PROGRAM-ID. NESTS.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT IN-FILE ASSIGN TO 'IN.DAT'
               ORGANIZATION IS SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  IN-FILE.
       01  IN-REC          PIC X(10).
       WORKING-STORAGE SECTION.
       01  WS-EOF          PIC 9 VALUE 0.
       01  WS-COUNT        PIC 9(4) VALUE 0.
       01  WS-I            PIC 9(2).
       PROCEDURE DIVISION.
       MAIN-PARA.
           OPEN INPUT IN-FILE
           PERFORM UNTIL WS-EOF = 1
               READ IN-FILE
                   AT END MOVE 1 TO WS-EOF
                   NOT AT END
                       IF IN-REC = SPACES
                           CONTINUE
                       ELSE
                           EVALUATE IN-REC(1:1)
                               WHEN 'A' ADD 1 TO WS-COUNT
                               WHEN OTHER
                                   PERFORM VARYING WS-I FROM 1 BY 1
                                       UNTIL WS-I > 2
                                       ADD 1 TO WS-COUNT
                                   END-PERFORM
                           END-EVALUATE
                       END-IF
               END-READ
           END-PERFORM
           CLOSE IN-FILE
           DISPLAY WS-COUNT
           STOP RUN.
