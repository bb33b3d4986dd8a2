       IDENTIFICATION DIVISION.
       PROGRAM-ID. RECURSE.
      * A recursive procedure computing the depth of a tree held in a
      * table. The program keeps the stack of return states (W-PSV),
      * the stack pointer (W-SP) and a stack for each local value.
       DATA DIVISION.
       WORKING-STORAGE SECTION.
      * The children of nodes 1 to 7, two digits each; 0 is none.
       01  TREE-DATA               PIC X(14) VALUE '23405600700000'.
       01  TREE REDEFINES TREE-DATA.
           05  TREE-NODE           OCCURS 7 TIMES.
               10  CHILD           PIC 9 OCCURS 2 TIMES.
       01  RECURSION-STACK.
           05  W-PSV               PIC 9(4) OCCURS 10 TIMES VALUE 0.
           05  NODE-AT             PIC 9 OCCURS 10 TIMES VALUE 0.
           05  KID                 PIC 9 OCCURS 10 TIMES VALUE 0.
           05  BEST                PIC 99 OCCURS 10 TIMES VALUE 0.
       01  W-SP                    PIC 99 VALUE 0.
       01  NEXT-SP                 PIC 99 VALUE 0.
       01  N                       PIC 9 VALUE 0.
       01  K                       PIC 9 VALUE 0.
       01  C                       PIC 9 VALUE 0.
       01  D                       PIC 99 VALUE 0.
       01  RESULT                  PIC 99 VALUE 0.
       PROCEDURE DIVISION.
       MAIN-LINE SECTION.
       MAIN-START.
           MOVE 1 TO NODE-AT (1)
           PERFORM TREE-DEPTH
           DISPLAY 'TREE DEPTH ' RESULT ' STACK POINTER ' W-SP
           MOVE 3 TO NODE-AT (1)
           PERFORM TREE-DEPTH
           DISPLAY 'SUBTREE 3 DEPTH ' RESULT ' STACK POINTER ' W-SP
           STOP RUN.

       RPROC TREE-DEPTH
           PSVNAME W-PSV
           PSVTHREAD W-SP
       PROCBEGIN
           MOVE NODE-AT (W-SP) TO N
           SELECT
           CASE CHILD (N 1) = 0 AND CHILD (N 2) = 0
           BEGIN
               DISPLAY 'LEAF ' N ' AT LEVEL ' W-SP
               MOVE 1 TO RESULT
               RETURN
           FI
           MOVE 1 TO BEST (W-SP)
           MOVE 1 TO KID (W-SP)
           WHILE KID (W-SP) NOT > 2
           BEGIN
               MOVE NODE-AT (W-SP) TO N
               MOVE KID (W-SP) TO K
               MOVE CHILD (N K) TO C
               SELECT
               CASE C > 0
               BEGIN
                   COMPUTE NEXT-SP = W-SP + 1
                   MOVE C TO NODE-AT (NEXT-SP)
                   RCALL
                   COMPUTE D = RESULT + 1
                   IF D > BEST (W-SP)
                       MOVE D TO BEST (W-SP)
                   END-IF
               FI
               ADD 1 TO KID (W-SP)
           FI
           MOVE BEST (W-SP) TO RESULT
           DISPLAY 'NODE ' NODE-AT (W-SP) ' DEPTH ' RESULT
       EPROC
