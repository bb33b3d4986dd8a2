       IDENTIFICATION DIVISION.
       PROGRAM-ID. PHRASES.
       AUTHOR. SOMEBODY WHO WRITES                                      AUTH0001
                                                                        AUTH0002
           A LONG COMMENT ENTRY.                                        AUTH0003
                                                                        AUTH0004
       DATE-WRITTEN. TODAY.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
       01  N                       PIC 9 VALUE 5.
       01  FOUND                   PIC X(3) VALUE SPACES.
           COPY COUNTS
           &IFDEF NOTDEFINED
               REPLACING ==UNUSED== BY ==IGNORED==
           &ENDIF
               REPLACING ==NAMED== BY ==K==.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           CALL 'NOSUCHPROG'
               ON EXCEPTION
                   MOVE 'NO' TO FOUND
               NOT
           &IFDEF NOTDEFINED
               ON OVERFLOW
           &ENDIF
               ON EXCEPTION
                   MOVE 'YES' TO FOUND
           END-CALL
           DISPLAY 'FOUND ' FOUND
           ADD 9 TO N
               ON SIZE
           &IFDEF NOTDEFINED
               OVERFLOW
           &ENDIF
               ERROR DISPLAY 'SIZE ERROR ' N
               NOT
           &IFDEF NOTDEFINED
               AT END
           &ENDIF
               ON SIZE ERROR DISPLAY 'NO SIZE ERROR ' N
           END-ADD
           ADD 1 TO K
           DISPLAY 'K IS ' K
           STOP RUN.
